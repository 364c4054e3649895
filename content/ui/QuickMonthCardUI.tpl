{
 "name": "QuickMonthCardUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 9
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Bottom",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "Container",
   "position": [
    -300,
    380,
    0
   ],
   "children": [
    {
     "name": "EntButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 90,
       "height": 90,
       "spriteName": "QuickCard_Month"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "RedSprite",
       "active": false,
       "position": [
        30,
        30,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "spriteName": "Common_RedPoint"
        }
       ]
      },
      {
       "name": "NoSprite",
       "active": false,
       "position": [
        0,
        -40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 20,
         "spriteName": "QuickCard_No"
        }
       ]
      }
     ]
    },
    {
     "name": "HonorableButton",
     "position": [
      100,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 90,
       "height": 90,
       "spriteName": "QuickCard_Honorable"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "RedSprite",
       "active": false,
       "position": [
        30,
        30,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "spriteName": "Common_RedPoint"
        }
       ]
      },
      {
       "name": "NoSprite",
       "active": false,
       "position": [
        0,
        -40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 20,
         "spriteName": "QuickCard_No"
        }
       ]
      }
     ]
    },
    {
     "name": "PerpetualButton",
     "position": [
      200,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 90,
       "height": 90,
       "spriteName": "QuickCard_Perpetual"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "RedSprite",
       "active": false,
       "position": [
        30,
        30,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "spriteName": "Common_RedPoint"
        }
       ]
      },
      {
       "name": "NoSprite",
       "active": false,
       "position": [
        0,
        -40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 20,
         "spriteName": "QuickCard_No"
        }
       ]
      }
     ]
    },
    {
     "name": "FundEntButton",
     "position": [
      300,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 90,
       "height": 90,
       "spriteName": "QuickCard_Fund"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "RedSprite",
       "active": false,
       "position": [
        30,
        30,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "spriteName": "Common_RedPoint"
        }
       ]
      },
      {
       "name": "NoSprite",
       "active": false,
       "position": [
        0,
        -40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 20,
         "spriteName": "QuickCard_No"
        }
       ]
      }
     ]
    },
    {
     "name": "GoButton",
     "position": [
      400,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 90,
       "height": 90,
       "spriteName": "QuickCard_Go"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "RedSprite",
       "active": false,
       "position": [
        30,
        30,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "spriteName": "Common_RedPoint"
        }
       ]
      },
      {
       "name": "NoSprite",
       "active": false,
       "position": [
        0,
        -40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 20,
         "spriteName": "QuickCard_No"
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
