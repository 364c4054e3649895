{
 "name": "BuyBikeUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 30
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 1920,
     "height": 1080,
     "depth": -1
    }
   ]
  },
  {
   "name": "BackContainer",
   "position": [
    0,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "BackButton",
     "position": [
      -850,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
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
       "name": "TitleLabel",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Bikes",
         "width": 200,
         "height": 36,
         "fontSize": 24
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ShowBikeContainer",
   "position": [
    300,
    60,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "BikeTexture",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UITexture",
       "width": 600,
       "height": 600
      }
     ]
    }
   ]
  },
  {
   "name": "BikeContainer",
   "position": [
    -500,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "BikeItemScrollView",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        540,
        760
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "position": [
        0,
        310,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "maxPerLine": 0,
         "cellWidth": 520,
         "cellHeight": 140
        }
       ]
      },
      {
       "name": "ItemWidget",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 520,
         "height": 130
        },
        {
         "type": "UICollider"
        }
       ],
       "children": [
        {
         "name": "SelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 530,
           "height": 138
          }
         ],
         "active": false
        },
        {
         "name": "IconSprite",
         "position": [
          -190,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "ItemNameLabel",
         "position": [
          20,
          30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 260,
           "height": 30,
           "fontSize": 24
          }
         ]
        },
        {
         "name": "ItemDescLabel",
         "position": [
          20,
          -10,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 260,
           "height": 30,
           "fontSize": 18
          }
         ]
        },
        {
         "name": "CostContainer",
         "position": [
          150,
          -40,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "CostLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 30,
             "fontSize": 22
            }
           ]
          }
         ]
        },
        {
         "name": "HadBuySprite",
         "position": [
          150,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 40
          }
         ],
         "active": false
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
    300,
    -400,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 200,
     "height": 70,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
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
       "width": 200,
       "height": 30,
       "fontSize": 24
      }
     ]
    }
   ]
  }
 ]
}
