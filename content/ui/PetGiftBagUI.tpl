{
 "name": "PetGiftBagUI",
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
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 760,
     "height": 460
    }
   ]
  },
  {
   "name": "PetNameLabel",
   "position": [
    0,
    180,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 300,
     "height": 36
    }
   ]
  },
  {
   "name": "GiftBagNameLabel",
   "position": [
    0,
    130,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 420,
     "height": 36
    }
   ]
  },
  {
   "name": "TimeLabel",
   "position": [
    0,
    80,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 200,
     "height": 36
    }
   ]
  },
  {
   "name": "RwdItemContainer",
   "position": [
    0,
    -20,
    0
   ],
   "children": [
    {
     "name": "ScrollView",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        700,
        200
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
         "cellWidth": 130,
         "cellHeight": 150
        }
       ],
       "children": []
      },
      {
       "name": "ItemWidget",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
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
         "name": "BgSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          20,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          -70,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "BuyButton",
   "position": [
    0,
    -170,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 200,
     "height": 64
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
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Buy",
       "width": 180,
       "height": 36
      }
     ]
    }
   ]
  }
 ]
}
