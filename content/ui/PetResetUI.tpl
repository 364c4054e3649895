{
 "name": "PetResetUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 1920,
       "height": 1080
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  },
  {
   "name": "TopContainer",
   "position": [
    0,
    100,
    0
   ],
   "children": [
    {
     "name": "Scroll View",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        700,
        300
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Horizontal"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "maxPerLine": 0,
         "cellWidth": 120,
         "cellHeight": 120
        }
       ]
      }
     ]
    },
    {
     "name": "ItemWidget",
     "active": false,
     "children": [
      {
       "name": "RwdItemWidget",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ExpenditureLabel",
   "position": [
    0,
    -150,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "0",
     "width": 120,
     "height": 30
    }
   ]
  },
  {
   "name": "ConfirmButton",
   "position": [
    0,
    -250,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 160,
     "height": 60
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
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "Reset",
       "width": 140,
       "height": 30
      }
     ]
    }
   ]
  },
  {
   "name": "RuleButton",
   "position": [
    350,
    250,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 50,
     "height": 50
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
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "?",
       "width": 30,
       "height": 30
      }
     ]
    }
   ]
  },
  {
   "name": "CloseButton",
   "position": [
    420,
    250,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 50,
     "height": 50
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
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "X",
       "width": 30,
       "height": 30
      }
     ]
    }
   ]
  }
 ]
}
